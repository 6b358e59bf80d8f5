// The input block editor: one keyword block (or a tool list) as free text, with the
// block's help section above it, keyword and hint lists, the material picker, "Zeigen"
// (apply and redraw) and "sichern" (apply and save the input).
#pragma once
#include <QDialog>
#include <QRect>
#include <string>

#include "ablauf/Blockbearbeitung.h"

class QLabel;
class QTextEdit;
class QPlainTextEdit;
class QListWidget;
class QGroupBox;
class QComboBox;
class QCheckBox;
class QPushButton;
class QSplitter;
class QWidget;
class QGridLayout;
class QHBoxLayout;

extern int Editor_nochmal;        // re-open request returned by DoModal; OK and Cancel clear it
extern int Editor_zeigt;          // 1 while "Zeigen" applies the block with the dialog open
extern int Editor_Rechteck[4];    // x, y, width, height remembered at closing; start 200, 200, 1184, 800
extern int Editor_Platz_gemerkt;  // 1 once the editor was closed: it opens where it was
extern double Editor_Teilung;     // height share of the help pane, 0.4 at start; set by the band
extern int Editor_normal;         // 1 normal placement, 0 parked or enlarged by minimise/maximise
extern int Editor_AlleGleich;     // "alle Stäbe gleich" keeps its state between openings

// Lowest y of the band between help pane and edit, and the client height below which
// the help pane is hidden.
constexpr int Trenner_min_y = 140;
constexpr int Hilfe_min_Hoehe = 150;

// The window commands minimise and maximise move the editor instead: parked as a strip
// near the bottom of the screen, enlarged to the screen height, or back to the
// remembered size. Returns the new window rectangle and flips Editor_normal.
enum class Editorbefehl { Minimieren, Maximieren };
// The strip is Streifen pixels wide (250 unless its buttons need more).
QRect Editor_Parkrechteck(Editorbefehl b, int Bildschirm_Breite, int Bildschirm_Hoehe, int Streifen = 250);

// Where the editor opens the first time: beside the sheet on the free side of the view
// when that side holds at least Mindestbreite pixels, else on the screen right of the main
// window, else at the screen's right edge; Wunsch is the size asked for. All rectangles in
// global screen pixels; Blatt_rechts is the sheet's right edge.
constexpr int Editor_Mindestbreite = 480;
QRect Editor_Platz(const QRect &Schirm, const QRect &Hauptfenster, const QRect &Ansicht, int Blatt_rechts,
                   QSize Wunsch);

class CHauptDlg : public QDialog {
  Q_OBJECT
 public:
  CHauptDlg(const Blockeditor_Auftrag &a, QWidget *Eltern = nullptr);
  ~CHauptDlg() override;
  // Shows the dialog modally; true when it asks to be opened again.
  bool DoModal();
  // Size and place before showing: where it was closed last, else beside the sheet.
  void Platz_setzen();
  // Set by the block editor service: one flag per editing session, so the backup is
  // written once, with the file as it was before the session's first save.
  bool *m_Kopie_geschrieben = &m_eigene_Kopie;

  void accept() override;  // OK
  void reject() override;  // Cancel and the window's close command
  void OnZeigen();
  void OnSichern();
  void OnUebernehmen();
  void OnEingabeGeaendert();
  void OnHinweiswahl();
  void OnStichwortwahl();
  void OnMaterialgruppe();
  void OnAlleStaebeGleich();
  // Scrolls the help pane so that the paragraph of the keyword letter is the first line.
  void Hilfe_zu_Abschnitt(char Buchstabe);
  // The band was dragged: the help pane keeps its minimum and the share is remembered.
  void Trenner_gezogen();
  // Minimise and maximise of the window menu.
  void Systembefehl(Editorbefehl b);
  // Places the controls for a client size: buttons beside the edit, or in a row under
  // it when the window is much smaller than the remembered size.
  void Elemente_anordnen(int w, int h);

  Zeilenliste m_Zeilen;   // the lines: as opened, after OK the edited ones
  bool m_mit_OK = false;  // closed with OK
  int m_Blockcode = 0;
  std::string m_Titel;
  bool m_kompakt = false;  // buttons in the compact row

  QLabel *m_Ueberschrift = nullptr;         // 1121
  QTextEdit *m_Hilfe = nullptr;             // 1074
  QLabel *m_Fehlergrund = nullptr;          // reasons of the faulty lines of the block
  QPlainTextEdit *m_Text = nullptr;         // 1014
  QListWidget *m_Stichwortliste = nullptr;  // 1089
  QListWidget *m_Hinweisliste = nullptr;    // 1008
  QGroupBox *m_Materialwahl = nullptr;      // 1065
  QComboBox *m_Gruppe = nullptr;            // 1091
  QComboBox *m_Material = nullptr;          // 1080
  QCheckBox *m_AlleGleich = nullptr;        // 1004
  QPushButton *m_Uebernehmen = nullptr;     // 1000
  QPushButton *m_OK = nullptr, *m_Abbruch = nullptr, *m_Zeigen = nullptr, *m_Sichern = nullptr;
  QSplitter *m_Splitter = nullptr;

 protected:
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent *e) override;
  void changeEvent(QEvent *e) override;
  void showEvent(QShowEvent *e) override;

 private:
  void Hilfe_lesen();
  void Zeilen_uebernehmen();  // the OK logic without closing
  void Kopie_schreiben();
  void Platz_merken();
  bool m_eigene_Kopie = false;
  void Fehlergruende_zeigen();
  void Caret_ans_Ende();
  // Data files of the stress-strain list: whole lines in, a failed write reported.
  void Varnok_Daten_holen();
  void Varnok_Daten_sichern();
  // The data file loaded or saved in this session: the module takes it on OK only.
  std::string m_Varnok_Datei;

  QWidget *m_Oben = nullptr;    // heading and help pane
  QWidget *m_Rechts = nullptr;  // lists and material picker
  QGridLayout *m_Knoepfe_rechts = nullptr;
  QHBoxLayout *m_Knoepfe_unten = nullptr;
  bool m_Initialisiert = false;
  bool m_Teilung_gesetzt = false;
  bool m_Rechts_benutzt = false;  // the block has lists or the material picker
};

// Installs the editor as the block editor of the input subsystem.
void Blockeditor_einrichten();
