// Result pages of the calculation command as a PDF file.
#include "shell/Seiten_PDF.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"
#include "pictures/Zeichnen.h"

namespace fs = std::filesystem;

namespace {

constexpr int Aufloesung_dpi = 600;

void Seite_einrichten(QPdfWriter &w) {
  w.setResolution(Aufloesung_dpi);
  w.setPageSize(QPageSize(QPageSize::A4));
  w.setPageOrientation(Querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
  w.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// The sheet of one entry, of its pictures (system picture first) Anzahl from Erstes on
// (0: all), prepared as the window prepares it when that entry is chosen; a calculation
// document shows every member's end values besides its field extremes.
void Blatt_vorbereiten(int Fall, int Erstes, int Anzahl) {
  Blattteil_setzen(Erstes, Anzahl);
  Auswahlfall_zeigen(Fall);
  Seite_vorbereiten();
  if (Werte_anzeigen == 2) Werte_anzeigen = 3;
}

// That sheet drawn.
void Blatt_zeichnen(QPainter &p, int Fall, int Erstes, int Anzahl) {
  Blatt_vorbereiten(Fall, Erstes, Anzahl);
  QtZeichenflaeche dc(p, Aufloesung_dpi / 254.0);
  Druckabbildung_setzen(dc);
  zeichnen(dc);
}

// Whether every label of those pictures finds a free place on a sheet of their own:
// drawn once into a page that is thrown away.
bool Platz_fuer_alle(int Fall, int Erstes, int Anzahl) {
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  QPdfWriter w(&b);
  Seite_einrichten(w);
  QPainter p;
  if (!p.begin(&w)) return true;
  Beschriftungsmangel_zuruecksetzen();
  Blatt_zeichnen(p, Fall, Erstes, Anzahl);
  p.end();
  return Beschriftungsmangel() == 0;
}

// How many pictures of the entry go on one page: all where every label finds a free
// place, else half as many and so on, down to one picture a page.
int Bilder_je_Seite(int Fall) {
  Blatt_vorbereiten(Fall, 0, 0);
  const int n = Blattplan.Bildanzahl_ganz;
  for (int k = n; k > 1; k = (k + 1) / 2) {
    bool frei = true;
    for (int e = 0; e < n && frei; e += k) frei = Platz_fuer_alle(Fall, e, k);
    if (frei) return k;
  }
  return 1;
}

// One sheet per entry of the result selector, in its order: every case, combination,
// the envelope (or iteration, eigenform, influence quantity); a sheet whose labels
// want more room is spread over as many pages as that needs.
bool Seiten_schreiben(const QString &Datei) {
  Seitenlauf_setzen(true);
  Bilder_Modus = 1;
  Ergebnisauswahl_fuellen();
  std::vector<int> Faelle = Auswahlfaelle();
  Seite_vorbereiten();  // the sheet the run leaves: its switches after a calculation
  if (Faelle.empty()) Faelle.push_back(Bild_LaFa);
  QPdfWriter w(Datei);
  Seite_einrichten(w);
  w.setCreator(QStringLiteral("Tramino"));
  QPainter p;
  if (!p.begin(&w)) return false;
  // Printer geometry: 10 logical units per mm, the page's own resolution.
  const double Zoom_alt = Zoom;
  Zoom = 10.0;
  const int Werte_alt = Werte_anzeigen;
  bool ok = true;
  int Seite = 0;
  for (size_t i = 0; i < Faelle.size() && ok; ++i) {
    const int k = Bilder_je_Seite(Faelle[i]);
    const int n = k > 0 ? std::max(Blattplan.Bildanzahl_ganz, 1) : 1;
    for (int e = 0; e < n && ok; e += std::max(k, 1)) {
      if (Seite > 0) ok = w.newPage();
      Seiten_Zaehler = ++Seite;
      Blatt_zeichnen(p, Faelle[i], e, k < n ? k : 0);
    }
  }
  Blattteil_setzen(0, 0);
  Seitenlauf_setzen(false);
  Seiten_Zaehler = 1;
  Zoom = Zoom_alt;
  Werte_anzeigen = Werte_alt;
  return p.end() && ok;
}

}  // namespace

namespace {

// Why the pages cannot go to Ziel; empty when they can. Said before drawing: the
// painter would only report "Returned false" in English.
std::string Seitenziel_Grund(const fs::path &Ziel) {
  std::error_code ec;
  const fs::path Ordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
  if (!fs::exists(Ordner, ec)) return "den Ordner '" + Ordner.string() + "' gibt es nicht";
  if (!fs::is_directory(Ordner, ec)) return "'" + Ordner.string() + "' ist kein Ordner";
  if (::access(Ordner.c_str(), W_OK | X_OK) != 0)
    return "in den Ordner '" + Ordner.string() + "' darf nicht geschrieben werden";
  // Only a plain file is replaced, and only one the user may write.
  if (const std::string w = Keine_gewoehnliche_Datei(Ziel); !w.empty()) return w;
  struct stat st;
  if (::stat(Ziel.c_str(), &st) == 0 && (::access(Ziel.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0))
    return "die Datei ist schreibgeschützt";
  return {};
}

}  // namespace

int Seiten_als_PDF(const std::string &Pfad) {
  Zeichenvorgaben_setzen();
  Datum_holen(Datum_Zeit);
  const fs::path Ziel(Pfad);
  if (const std::string Grund = Seitenziel_Grund(Ziel); !Grund.empty()) {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Die Seiten ließen sich nicht nach '" + Pfad + "' schreiben: " + Grund + ".");
    return 0;
  }
  // A hidden temporary of this run: runs side by side never share it, and one a killed
  // run left is removed by the next.
  Verwaiste_Temporaere_entfernen(Ziel);
  const fs::path Zwischen = Temporaere_Datei_Name(Ziel);
  std::error_code ec;
  bool ok = Seiten_schreiben(QString::fromStdString(Zwischen.string()));
  ok = ok && fs::is_regular_file(Zwischen, ec) && fs::file_size(Zwischen, ec) > 0 && !ec;
  // The new pages keep the rights the user gave the old file.
  struct stat alt;
  if (ok && ::stat(Ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode))
    ::chmod(Zwischen.c_str(), alt.st_mode & 07777);
  if (ok) fs::rename(Zwischen, Ziel, ec), ok = !ec;
  if (!ok) {
    fs::remove(Zwischen, ec);
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Die Seiten ließen sich nicht nach '" + Pfad + "' schreiben.");
    return 0;
  }
  return 1;
}
