// Page export: the page drawn on the recording device at the printer's scale, replayed
// into an EMF file.
#include "shell/Seitenexport.h"

#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/EMF.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/Toolbox.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "pictures/Anforderungen.h"
#include "pictures/Zeichnen.h"
#include "pictures/Zeigerinfo.h"

// Turns the page in hand into a file: clear the request, ask, record the drawing calls, convert
// and write them. The request is cleared first, so a declined question or a model without nodes or
// members does not leave it pending. Scale and zoom are saved around the recording and put back
// before the file is written, so a failed write leaves them as they were.
std::filesystem::path Metafile_exportieren() {
  Metafile_sichern = 0;
  if (nKnot * nStab <= 0) return {};
  const std::filesystem::path Ziel = Metafile_Name(Eingabedatei_Name, Seiten_Nr);
  std::string Frage = "Das Bild wird als MetaFile gesichert\n\n" + Ziel.string();
  std::error_code ec;
  if (std::filesystem::exists(Ziel, ec)) Frage += "\n\nDie Datei ist schon vorhanden und wird überschrieben.";
  if (Meldung_zeigen(Meldung_Frage, "Hinweis", Frage) != 1) return {};

  std::vector<Aufruf> Aufrufe;
  {
    const Bildmarken_halten Marken;  // the mouse keeps reading the screen page
    const double Pixel_alt = Pixel_pro_mm, Zoom_alt = Zoom;
    Zoom = 10.0;  // drawn as on paper
    Aufzeichnungsflaeche dc;
    Druckabbildung_setzen(dc);
    zeichnen(dc);
    Pixel_pro_mm = Pixel_alt;
    Zoom = Zoom_alt;
    Aufrufe = std::move(dc.Aufrufe);
  }
  const bool quer = Querformat != 0;
  // Landscape passes 297 by 210 and portrait 210 by 297, width first: the sides of an A4 sheet in
  // millimetres.
  const std::string Bytes = EMF_aus_Aufrufen(Aufrufe, quer ? 297 : 210, quer ? 210 : 297, 10.0);
  std::string Grund;
  if (!Datei_schreiben_ganz(Ziel, Bytes, Grund)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Das Bild ließ sich nicht sichern:\n" + Ziel.string() + "\n" + Grund);
    return {};
  }
  Statustext_setzen(1, "Gesichert: " + Ziel.filename().string());
  return Ziel;
}
