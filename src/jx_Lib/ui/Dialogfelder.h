// Controls of the option and tool dialogs and their data exchange: controls named by
// their numeric id (the object name), light-yellow list boxes, and reading of edit
// fields with the framework's German texts and the focus on the refused field.
#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "jx_Lib/Feldpruefung.h"

// The light yellow of list boxes: red 255, green 255, blue 208.
QColor Hellgelb();

inline QString Q(const std::string &s) { return QString::fromStdString(s); }
inline std::string S(const QString &s) { return s.toStdString(); }

// The control with the id (object name) below w, or null.
template <class T>
T *Steuerelement(const QWidget *w, int id) {
  return w->findChild<T *>(QString::number(id));
}

// Controls named by id; id 0 gives an unnamed static text.
QCheckBox *Schalter_anlegen(QWidget *Eltern, int id, const QString &Text);
QRadioButton *Radio_anlegen(QWidget *Eltern, QButtonGroup *Gruppe, int Index, int id, const QString &Text);
QLineEdit *Feld_anlegen(QWidget *Eltern, int id);
QLabel *Text_anlegen(QWidget *Eltern, int id, const QString &Text);
QPushButton *Knopf_anlegen(QWidget *Eltern, int id, const QString &Text);
// A list box with black text on light yellow.
QListWidget *Liste_anlegen(QWidget *Eltern, int id);
void Liste_fuellen(QListWidget *l, const std::vector<std::string> &Zeilen);

// Radio groups: the index of the checked button, -1 when none; setting an index
// outside the group leaves none checked.
int Radio_lesen(const QButtonGroup *g);
void Radio_setzen(QButtonGroup *g, int Index);

// Numbers into fields as the framework writes them ("%d", "%.15g").
QString Zahltext(int v);
QString Zahltext(double v);

// Reading of edit fields by id. On a text that is no (whole) number they show
// "Geben Sie eine (ganze) Zahl ein.", put the focus on the field and return false.
bool Feld_lesen(QWidget *Dialog, int id, int &Wert);
bool Feld_lesen(QWidget *Dialog, int id, double &Wert);
std::string Feldtext(const QWidget *Dialog, int id);
// Shows the refusal of a check and puts the focus on its field.
void Feldfehler_zeigen(QWidget *Dialog, const Feldfehler &f);

// The OK (id 1) and cancel (id 2) buttons at the foot of a dialog, wired to accept and reject.
class QBoxLayout;
class QDialog;
void Knopfzeile_anlegen(QDialog *d, QBoxLayout *l, const QString &OK, const QString &Abbruch);

// Widens a dialog to its title: the window manager cuts a title longer than the window.
void Titelbreite_geben(QDialog *d);
// The width a window needs for its title bar to show the title whole.
int Titelbreite(const QWidget *w, const QString &Titel);

// The room a dialog may take: the screen's free area, at most that of a 1280 x 800
// screen, less the window frame and title bar.
QSize Dialograum(const QWidget *d);
// A dialog with a layout whose natural size exceeds that room gets its contents in a
// scroll area and the size of the room, so every control can be reached.
void Dialog_einpassen(QDialog *d);

// Shows or hides, enables or disables the controls with the ids.
void Sichtbar(const QWidget *Dialog, std::initializer_list<int> ids, bool ja);
void Frei(const QWidget *Dialog, std::initializer_list<int> ids, bool ja);
