// Qt implementation of the window-system seam (message boxes, status bar, clipboard, file dialog).
#pragma once
#include <QPointer>

#include "jx_Lib/Toolbox.h"

class QWidget;
class QStatusBar;

class QtDienste : public Fensterdienste {
 public:
  // Owner of the boxes and dialogs; the status bar gets the pane texts.
  void Hauptfenster_setzen(QWidget *w, QStatusBar *s);

  int Meldung(int Art, const std::string &Titel, const std::string &Text) override;
  void Meldung_einfach(const std::string &Text) override;
  void Statustext(int Feld, const std::string &Text) override;
  void Wartecursor(bool ein) override;
  bool Escape_gedrueckt() override;
  bool Text_in_Zwischenablage(const std::string &Text) override;
  std::string Text_aus_Zwischenablage() override;
  bool Datei_dialog(bool speichern, const std::string &Titel, std::filesystem::path &Pfad) override;

 private:
  QPointer<QWidget> haupt;
  QPointer<QStatusBar> status;
};
