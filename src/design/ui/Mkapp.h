// The reinforced-concrete section tool: a modeless dialog (template 191) whose controls
// are named by their ids; "Rechnen" runs the design and shows the lines and the picture.
#pragma once
#include <QDialog>
#include <functional>
#include <map>

#include "design/RQ_Werkzeug.h"
#include "jx_Lib/ui/Bildrahmen.h"

class QButtonGroup;
class QComboBox;
class QListWidget;
class QPushButton;

// Frame 1182: paints the kept design picture.
class Bemessungsbildrahmen : public Bildrahmen {
  Q_OBJECT
 public:
  explicit Bemessungsbildrahmen(QWidget *Eltern);
};

class CMkapp : public QDialog {
  Q_OBJECT
 public:
  // Reads the state file of the work folder (first-start values without one).
  explicit CMkapp(QWidget *Eltern = nullptr);
  // Called once the tool ends ("Beenden", Escape): the owner destroys the window.
  std::function<void()> beendet;
  // Asks the view for a request pass (the moment-curvature page is computed there).
  std::function<void()> Seite_anfordern;

  RQ_Eingaben Werte;  // the values of the controls
  int Rechnung_ok = 0;

  // Values into the controls and back; false (with the framework's message) on a bad number.
  void Werte_zeigen();
  bool Werte_lesen();
  // The handlers, also for tests.
  void Norm_waehlen();
  void Aufgabe_waehlen();
  void Teilaufgabe_waehlen();
  void Querschnittsart_waehlen();
  void Schubbemessung_waehlen();
  void Bewehrungsfelder_freigeben();
  void Rechnen();
  void Zoom();
  void Moment_schrittweise_aendern(double Richtung);
  void Ergebnisse_sichern();
  void Kriechhinweis_zeigen();
  const QImage &Bild() const;

 protected:
  void reject() override;  // "Beenden" and Escape
  void accept() override;  // "Rechnen"

 private:
  QComboBox *Aufgabe_, *Form_, *xd_, *Beton_, *Stahl_, *Zug_, *Gesetz_;
  QButtonGroup *Norm_, *Teil_, *Situation_;
  QListWidget *Liste_;
  Bemessungsbildrahmen *Rahmen_;
  QPushButton *Formknopf_;
  bool initialisiert_ = false;
  // Task code and strain choice the fields 1018 and 1038 were last filled for.
  int Code_vorher_ = 0, Vorgabe_vorher_ = 0;
  void Maske_anpassen();
  void Teilsicherheiten_zeigen();
  void Bild_zeichnen();
  void Knoepfe_freigeben();
  void Combo_fuellen(QComboBox *c, const std::vector<std::string> &Eintraege, int Index);
  // Areas the last run determined: shown as results, never read back as the user's
  // input. Per field id the text shown and the value the user had given.
  struct Ergebnisfeld {
    QString Text;
    double gegeben = 0;
  };
  std::map<int, Ergebnisfeld> Ergebnisfelder_;
  void Ergebnisse_markieren(const RQ_Eingaben &gegeben);
  void Ergebnismarken_loeschen();
};
