// Result pages of the calculation command as a PDF file.
#include "shell/Seiten_PDF.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <system_error>

#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "pictures/Zeichnen.h"

namespace fs = std::filesystem;

namespace {

constexpr int Aufloesung_dpi = 600;

bool Seite_schreiben(const QString &Datei) {
  QPdfWriter w(Datei);
  w.setResolution(Aufloesung_dpi);
  w.setPageSize(QPageSize(QPageSize::A4));
  w.setPageOrientation(Querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
  w.setPageMargins(QMarginsF(0, 0, 0, 0));
  w.setCreator(QStringLiteral("Tramino"));
  QPainter p;
  if (!p.begin(&w)) return false;
  {
    // Printer geometry: 10 logical units per mm, the page's own resolution.
    const double Zoom_alt = Zoom;
    Zoom = 10.0;
    QtZeichenflaeche dc(p, Aufloesung_dpi / 254.0);
    Druckabbildung_setzen(dc);
    zeichnen(dc);
    Zoom = Zoom_alt;
  }
  return p.end();
}

}  // namespace

int Seiten_als_PDF(const std::string &Pfad) {
  Zeichenvorgaben_setzen();
  Datum_holen(Datum_Zeit);
  Seite_vorbereiten();
  const fs::path Ziel(Pfad);
  fs::path Zwischen = Ziel;
  Zwischen += ".tmp~";
  std::error_code ec;
  bool ok = Seite_schreiben(QString::fromStdString(Zwischen.string()));
  ok = ok && fs::is_regular_file(Zwischen, ec) && fs::file_size(Zwischen, ec) > 0 && !ec;
  if (ok) fs::rename(Zwischen, Ziel, ec), ok = !ec;
  if (!ok) {
    fs::remove(Zwischen, ec);
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Die Seiten ließen sich nicht nach '" + Pfad + "' schreiben.");
    return 0;
  }
  return 1;
}
