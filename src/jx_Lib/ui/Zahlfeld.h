// Guards of numeric edit fields: the change handler of a field reads the number
// only while the text typed so far is readable.
#pragma once

class QLineEdit;
class QWidget;

// 0 while the field's text is empty or only a sign or decimal mark; else 1.
int Zahl_lesbar(const QLineEdit *Feld);
// Judges only the focused field (a change the program makes to another field never
// blocks); Fokus is the focused widget, by default the application's.
int Zahl_lesbar_Fokus(const QLineEdit *Feld, const QWidget *Fokus);
int Zahl_lesbar_Fokus(const QLineEdit *Feld);
