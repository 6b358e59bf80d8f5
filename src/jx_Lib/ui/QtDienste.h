// Qt implementation of the window-system seam (message boxes, status bar, wait
// cursor, Escape polling, clipboard, window pictures, file dialog).
#pragma once
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <memory>
#include <vector>

#include "jx_Lib/Toolbox.h"

class QWidget;
class QStatusBar;
class QLabel;
class Escapefilter;

class QtDienste : public Fensterdienste {
 public:
  QtDienste();
  ~QtDienste() override;
  QtDienste(const QtDienste &) = delete;
  QtDienste &operator=(const QtDienste &) = delete;

  // Owner of the boxes and dialogs; the status bar gets the pane texts. Sets
  // hHauptfenster to the window's number.
  void Hauptfenster_setzen(QWidget *w, QStatusBar *s);
  // The number by which the engine names a window (0 for none); the same widget
  // keeps its number.
  Fensterkennung Fenster_anmelden(QWidget *w);
  QWidget *Fenster(Fensterkennung k) const;

  int Meldung(int Art, const std::string &Titel, const std::string &Text) override;
  void Meldung_einfach(const std::string &Text) override;
  void Statustext(int Feld, const std::string &Text) override;
  void Fenstertitel(const std::string &Text) override;
  void Wartecursor(bool ein) override;
  bool Escape_gedrueckt() override;
  bool Text_in_Zwischenablage(const std::string &Text) override;
  std::string Text_aus_Zwischenablage() override;
  bool Datei_dialog(bool speichern, const std::string &Titel, std::filesystem::path &Pfad) override;
  bool Datei_dialog_gefiltert(bool speichern, const std::string &Titel, std::filesystem::path &Pfad,
                              const std::vector<std::string> &Filter) override;
  int Fenster_in_Zwischenablage(Fensterkennung Fenster, int ganz) override;
  int Fenster_als_Bitmap_speichern(const std::string &Datei, Fensterkennung Fenster) override;
  int Zwischenablage_einfuegen(int x, int y) override;

  // The answer of a box of the kind closed with the button. Yes to kind 9 asks
  // for the end of the program: the main window closes from the event loop once
  // the command in hand has stopped, and Escape_gedrueckt reports true until then.
  int Antwort(int Art, QMessageBox::StandardButton Knopf);

 private:
  void Programm_beenden();

  QPointer<QWidget> haupt;
  QPointer<QStatusBar> status;
  QPointer<QLabel> eingefuegt;             // the picture shown by Zwischenablage_einfuegen
  std::vector<QPointer<QWidget>> fenster;  // window number n at index n - 1
  std::unique_ptr<Escapefilter> filter;
  int Cursortiefe = 0;
  bool Ende_verlangt = false;
};

// The box of a message kind, not yet shown (null for kinds that show nothing);
// Art 0 gives the plain box of Meldung_einfach. Texts are shown as plain text.
std::unique_ptr<QMessageBox> Meldungsbox_bauen(QWidget *Besitzer, int Art, const std::string &Titel,
                                               const std::string &Text);

// Picture of a widget: ganz = 1 the whole widget, 0 its client area (a main
// window without its menu bar, a frame without its border). The frame and caption
// that the window manager draws are not part of it.
QImage Fensterbild(QWidget *w, int ganz);
