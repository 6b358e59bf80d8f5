// The moment-curvature page in the view: computed once per request by the request pass,
// drawn from the kept result by every paint.
#include <QImage>
#include <QSplitter>

#include "Fenstertest.h"
#include "design/MKappa.h"
#include "drawing/Aufzeichnung.h"
#include "pictures/Zeichnen.h"
#include "shell/MainFrm.h"

namespace {

class MKappaseite : public Fenstertest {
 protected:
  static CCOrvoView *Sicht(CMainFrame &f) { return qobject_cast<CCOrvoView *>(f.m_wndSplitter->widget(0)); }
  static void Durchgang() {
    Anforderung_einreihen();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // The page as the recording device gets it. The frame's clock is held: a pass reads
  // the time, and a minute may turn between two passes.
  static std::vector<Aufruf> Seite() {
    Datum_Zeit = "01.02.24 - 10:30";
    Aufzeichnungsflaeche dc;
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    Bildschirmabbildung_setzen(dc);
    zeichnen(dc);
    return dc.Aufrufe;
  }
  // The viewport shows the image the last pass drew.
  static QImage Gezeigt(CCOrvoView &v) {
    return v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static StbQuerschnitt Rechteck(double As1) {
    StbQuerschnitt Q;
    Q.Betonart = 'C', Q.Betonklasse = 30, Q.Gesetz = 2, Q.beta_t = 0.4;
    Q.Form = 5, Q.b = Q.b_oben = Q.b_unten = Q.b_min = 0.3, Q.h = 0.5;
    Q.d1 = Q.d2 = Q.ds = 0.05;
    Q.As[1] = As1, Q.As[0] = 4e-4;
    Q.Texte[3] = "Probe";
    return Q;
  }
};

TEST_F(MKappaseite, AnforderungRechnetEinmalUndJedesBildZeichnet) {
  CMainFrame f;
  f.resize(900, 1300);
  f.show();
  CCOrvoView *v = Sicht(f);
  ASSERT_NE(v, nullptr);
  Anforderungen_bearbeiten();
  RQ_Modus = 1;
  MKappa_anfordern(Rechteck(11.33e-4), 120);
  Durchgang();
  ASSERT_EQ(MKappa_Ergebnis().gueltig, 1);
  EXPECT_NE(dienste().Titel.find("M-Kappa"), std::string::npos);
  if (const char *png = std::getenv("TRAMINO_MKAPPA_PNG")) v->Seitenbild().save(png);
  const std::vector<Aufruf> Erste = Seite();
  ASSERT_FALSE(Erste.empty());
  EXPECT_EQ(Gezeigt(*v), v->Seitenbild());
  // Another pass and a repaint draw the same page from the kept result.
  Durchgang();
  v->viewport()->repaint();
  EXPECT_TRUE(Seite() == Erste);
  EXPECT_EQ(Gezeigt(*v), v->Seitenbild());

  // A faulty record: one message, however often the page is drawn, and no diagram.
  MKappa_anfordern(
      [] {
        StbQuerschnitt Q = Rechteck(0);
        Q.As[0] = 0;
        return Q;
      }(),
      120);
  Durchgang();
  Durchgang();
  v->viewport()->repaint();
  EXPECT_EQ(MKappa_Ergebnis().gueltig, 0);
  ASSERT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_TRUE(Meldung_enthaelt("unvollständige As-Eingabe"));
}

}  // namespace
