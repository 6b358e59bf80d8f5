// The command language of the status-bar command line.
#include "ablauf/Statusbefehle.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ablauf/Berechnung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Studienschritt.h"
#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "drawing/Bildfenster.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"

namespace {

// Turns one typed line into a formula evaluation or a change of display state.
// Statusbefehl_ausfuehren trims the line, gives an assignment whole to the evaluator and splits
// the rest into words: one word goes to ein_Wort, several go to mit_Argumenten. Both compare by
// substring, so the order of their tests decides which command wins. Most commands just write
// shared display globals and rely on the caller to repaint; the train and time commands also start
// a calculation.
constexpr int Stabfarben_Markiert = -9997, Stabfarben_Querschnitt = -9998, Stabfarben_Bemessung = -9999;
// Angles are typed in degrees and kept in radians: 90 becomes about 1.5708.
constexpr double Grad = 3.1415926 / 180.0;
constexpr int Querschnittsname_Laenge = 7;

// Substring test, not equality: -ST also matches ST, and XROT also matches ROT.
bool hat(const std::string &t, const char *w) { return t.find(w) != std::string::npos; }

// Characters, not bytes, of a UTF-8 text.
int Zeichen(const std::string &t) {
  int n = 0;
  // Continuation bytes have the bit pattern 10xxxxxx and are not counted: "Größe" has 7 bytes but
  // 5 characters.
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Zeichen_anfang(const std::string &t, int n) {
  size_t i = 0;
  // Stops at the first byte of character n, so no character is cut in half: "aöb" with n = 2 stops
  // at byte 3 and gives "aö". A shorter text is returned whole.
  for (int k = 0; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && k++ == n) break;
  return t.substr(0, i);
}

// substr throws when the start lies behind the end; the test gives an empty text instead.
std::string ab(const std::string &t, size_t i) { return i < t.size() ? t.substr(i) : std::string(); }

std::string trimmen(const std::string &t) {
  const size_t a = t.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
}

// The first match in this order wins; an unknown word gives black, not an error.
Farbwert Farbe_von(const std::string &w) {
  if (hat(w, "ROT")) return Farbe_Rot;
  if (hat(w, "GRUEN")) return Farbe_Gruen;
  if (hat(w, "BLAU")) return Farbe_Blau;
  if (hat(w, "GELB")) return Farbe_Gelb;
  if (hat(w, "GRAU")) return Farbe_Grau[1];
  if (hat(w, "WEISS")) return Farbe_Hintergrund;
  return Farbe_Schwarz;
}

// Upper bound for loops that write StabFarbe: 0 while the array does not exist, and never more
// than was allocated.
int Staebe() { return bStaebeAngelegt && StabFarbe ? std::min(nStab, nStabAngelegt) : 0; }

// Row 0 of QuerName holds the filter, the sections start at row 1. An empty name clears the
// filter.
void Querschnittsfilter_setzen(const std::string &Name) {
  if (!QuerName.empty()) QuerName[0] = Zeichen_anfang(Name, Querschnittsname_Laenge);
}

// The section name of row i as the FARBE command compares it: 7 characters, "-Z" for
// the -z variant, no blanks.
std::string Zeilenname(int i) {
  if (i < 0 || static_cast<size_t>(i) >= QuerName.size()) return {};
  std::string n = Zeichen_anfang(QuerName[i], Querschnittsname_Laenge);
  // QuerMinusZ has its own allocated length, so the size check on QuerName does not cover it.
  if (QuerMinusZ && i <= nQuerAngelegt && QuerMinusZ[i]) n += "-Z";
  Leerzeichen_entfernen(n);
  return n;
}

// The selection would exceed what the display keeps: the line is refused.
bool Auswahl_zu_lang(const std::string &Auswahl) {
  if (Zeichen(Auswahl) <= Stabauswahl_Laenge_max) return false;
  Statustext_setzen(1, "Fehler: Auswahl länger als 255 Zeichen");
  return true;
}

// Drops the old results before the new run starts. The caller sets iZeitModus, Zeit and
// ZeitSchritt first.
void Zeitlauf_starten() {
  Bilder_Modus = 1;
  bTHIII = 0;
  Ergebnisse_verwerfen();
  Vorkruemmung_moeglich = 0;
  job_Berechnung = Job_ThI;
  Berechnung_starten(1);
}

// A time step that is not positive would show every frame at one time for ever.
bool Zeitschritt_gut(double dt) {
  if (dt > 0 && std::isfinite(dt)) return true;
  Statustext_setzen(1, "Fehler: Zeitschritt muss größer als 0 sein");
  return false;
}

// Picture drawing factor by the first letter of the word.
void Faktor_aendern(const std::string &w1, double z2) {
  if (w1.empty()) return;
  int k = 0;
  switch (w1[0]) {
    case 'L':
      k = 2;
      break;
    case 'N':
      k = 3;
      break;
    case 'Q':
      // Some words share a factor: QY uses that of W, MZ that of U, and MT that of P, or that of N
      // when isROST is set.
      k = hat(w1, "QY") ? 8 : 4;
      break;
    case 'M':
      k = hat(w1, "MZ") ? 9 : hat(w1, "MT") ? (isROST ? 3 : 7) : 5;
      break;
    case 'B':
      k = 6;
      break;
    case 'P':
      k = 7;
      break;
    case 'W':
      k = 8;
      break;
    case 'U':
      k = 9;
      break;
    default:
      return;
  }
  // Factors accumulate: 2 typed twice gives 4. Exactly 1 or -1 resets to 1, which is also the way
  // back from a factor of 0.
  const double f = std::fabs(z2);
  if (f == 1.0)
    Zeichenfaktor[k] = 1.0;
  else
    Zeichenfaktor[k] *= f;
}

// The train positions of LZSTAND and the recalculation.
void Lastzug_stellen(double x, double Luecke) {
  Lastzuege_zaehlen();  // the length of train 1 as the input has it now
  double a = x;
  if (a < Abstand1) a = Abstand1;
  if (a > Abstand2) a = Abstand2;
  // Train 2 stands one train length plus the gap beyond train 1. With a range of 0 to 20, x = 25,
  // length 6 and gap 3, the trains stand at 20 and 29.
  Lastzuege_setzen_und_rechnen(a, a + LastzugVersatz + Luecke);
}

// Formula of one word: the line goes to the clipboard, the value into pane 1.
void Formel(const std::string &Zeile, const std::string &w1) {
  Text_in_Zwischenablage(Zeile);
  // The evaluator takes its expression by reference, so it works on a copy and w1 stays intact for
  // the test below.
  std::string A = w1, Text;
  double Wert = 0.0;
  if (Rechenausdruck_auswerten(A, 0, Text, Wert) != 0) {
    Statustext_setzen(1, "Fehler");
    return;
  }
  if (ist_Zuweisung(w1)) {
    Modell_aufbauen();
    Ergebnisse_verwerfen();
    return;
  }
  while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r')) Text.pop_back();
  Statustext_setzen(1, " = " + Text);
}

// Commands with arguments; 0 for one with its own end.
int mit_Argumenten(const std::string &Zeile, int n, const Tok_Texte &w, const Tok_Werte &z) {
  const std::string &w1 = w[1], &w2 = w[2];
  // Arguments that were not typed count as 0.
  const double z2 = z[2], z3 = n >= 3 ? z[3] : 0.0, z4 = n >= 4 ? z[4] : 0.0;

  if (hat(w1, "ALL") && hat(w2, "KNOT")) {
    // NALL contains ALL, so both words arrive here and are told apart only now.
    Bereich_neu = hat(w1, "NALL") ? 0 : 1;
    return 1;
  }
  if (hat(w1, "FAHRT")) {
    iLastzugModus = static_cast<int>(z2);
    // Modes run from 0 to 3; a number outside becomes 3, the nested sweep.
    if (iLastzugModus < 0 || iLastzugModus > 3) iLastzugModus = 3;
    return 0;
  }
  // Has to come before the ST test below, since LZSTAND contains ST as well.
  if (hat(w1, "LZSTAND")) {
    // A typed gap can widen the set minimum but not undercut it: with LastzugWert3 = 5, 3 becomes
    // 5 and 8 stays 8.
    Lastzug_stellen(z2, n >= 3 ? std::max(z3, LastzugWert3) : LastzugWert3);
    return 1;  // the sheet shows the new position and its reactions
  }
  if (hat(w1, "ZEIT")) {
    if (hat(w2, "AUS")) {
      iZeitModus = 0;
      return 1;
    }
    const bool ein = hat(w2, "EIN");
    // "ZEIT EIN 0 0.01" has its start at token 3 and its step at token 4; "ZEIT 0 0.01" has them
    // at 2 and 3.
    const int t = ein ? 3 : 2;  // token of the start time
    // Checked before anything is written, so a refused line leaves the time mode as it was.
    // Without a typed step the stored one is checked.
    if (!Zeitschritt_gut(n > t ? z[t + 1] : ZeitSchritt)) return 0;
    iZeitModus = 1;
    if (n >= t) Zeit = z[t];
    if (n > t) ZeitSchritt = z[t + 1];
    Zeitlauf_starten();
    return 0;
  }
  if (hat(w1, "WARTEN")) {
    // The sign is dropped, and the cap keeps the value inside the range of int before the
    // conversion.
    WartezeitMs = static_cast<int>(std::min(std::fabs(std::trunc(z2)), 1e9));
    return 1;
  }
  if (hat(w1, "MARK")) {
    Stabfarben = Stabfarben_Markiert;
    Farbe_aktuell = Farbe_von(w2);
    for (int i = 1; i <= Staebe(); ++i) {
      // A colour alone marks every member; otherwise one matching list word is enough. Members not
      // chosen keep their colour.
      bool gewaehlt = n == 2;
      for (int j = 3; j <= n && !gewaehlt; ++j) gewaehlt = Nr_in_Auswahl_begrenzt(i, 1, nStab, w[j]);
      if (gewaehlt) StabFarbe[i] = Farbe_aktuell;
    }
    return 1;
  }
  if (hat(w1, "FARBE")) {
    if (hat(w2, "BUNT")) {
      Stabfarben = 1;
    } else if (hat(w2, "ERR")) {
      Stabfarben = Stabfarben_Bemessung;
    } else if (hat(w2, "SCHW")) {
      Stabfarben = 0;
    } else {
      Stabfarben = 0;
      if (static_cast<int>(z2) <= nQuer)
        for (int i = 1; i <= nQuer; ++i)
          if (Zeilenname(i) == w2) Stabfarben = -i;
    }
    return 1;
  }
  const bool Knotenliste = !hat(w1, "ST") && hat(w1, "KN");
  // Tested before ST, which +ST contains, because it appends to the selection instead of replacing
  // it.
  if (hat(w1, "+ST")) {
    std::string Liste = ab(Zeile, 4);
    Links_trimmen(Liste);
    const std::string neu = Stabauswahl + "  " + Liste;
    // The refusal comes before any change, so the old selection stays. The -1 keeps the error text
    // from being cleared by the caller.
    if (Auswahl_zu_lang(neu)) return -1;
    Querschnittsfilter_setzen("");
    Stabfarben = 0;
    Bereich_neu = 0;
    Stabauswahl_Modus = 1;
    Stabauswahl = neu;
    Stabauswahl_aktiv = 1;
    return 1;
  }
  if (hat(w1, "ST") || Knotenliste) {
    if (hat(w2, "AL")) {
      Querschnittsfilter_setzen("");
      Stabfarben = 0;
      Stabauswahl_aktiv = 0;
      Stabauswahl_Modus = 0;
      Stabauswahl.clear();
      return 1;
    }
    const bool ohne = hat(w1, "-");
    // Skips the command word and one blank: "ST 5" is cut at 3, "-ST 5" at 4.
    std::string Liste = ab(Zeile, ohne ? 4 : 3);
    Links_trimmen(Liste);
    // Added before the length check, so the suffix counts towards the 255 characters.
    if (Knotenliste) Liste += "  KNOT";
    if (Auswahl_zu_lang(Liste)) return -1;
    Querschnittsfilter_setzen("");
    Stabfarben = 0;
    Bereich_neu = 0;
    Stabauswahl_Modus = ohne ? 2 : 1;
    Stabauswahl = Liste;
    Stabauswahl_aktiv = 1;
    return 1;
  }
  if (hat(w1, "QUER")) {
    // With two words the second is the section name; with more, the second is the colour and the
    // third the name.
    const std::string &Name = n == 2 ? w2 : w[3];
    if (n >= 3) {
      Stabfarben = Stabfarben_Markiert;
      Farbe_aktuell = Farbe_von(w2);
    }
    if (hat(Name, "ALLE")) {
      Querschnittsfilter_setzen("");
      Stabfarben = 0;
      return 1;
    }
    Querschnittsfilter_setzen(Name);
    if (n == 2) {
      Stabfarben = Stabfarben_Querschnitt;
      return 1;
    }
    const std::string Filter = Zeichen_anfang(Name, Querschnittsname_Laenge);
    for (int i = 1; i <= Staebe(); ++i) {
      const int q = StabQuer ? StabQuer[i] : 0;
      // Members without a valid section row are passed over. Both names are cut to 7 characters,
      // so sections that agree that far are coloured together.
      if (q >= 1 && static_cast<size_t>(q) < QuerName.size() &&
          Zeichen_anfang(QuerName[q], Querschnittsname_Laenge) == Filter)
        StabFarbe[i] = Farbe_aktuell;
    }
    return 1;
  }
  if (hat(w1, "ROT") && (isRAHM || isFAWE)) {
    double x = 0, y = 0, zz = 0;
    if (hat(w1, "XROT"))
      x = z2 * Grad;
    else if (hat(w1, "YROT"))
      y = z2 * Grad;
    else if (hat(w1, "ZROT"))
      zz = z2 * Grad;
    else
      x = z2 * Grad, y = z3 * Grad, zz = z4 * Grad;
    double a = 0, b = 0, c = 0;
    // The stored angles are inputs here too, so the results go to locals first and are copied
    // afterwards.
    Drehungen_verketten(zz, y, x, Drehung_z, Drehung_y, Drehung_x, a, b, c);
    Drehung_z = a;
    Drehung_y = b;
    Drehung_x = c;
    Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0.0;
    return 1;
  }
  if (hat(w1, "KOSY")) {
    Achsenlaenge = z2;
    if (n >= 3) Pfeillaenge = z3;
    return 1;
  }
  for (int Achse = 0; Achse < 3; ++Achse) {
    const std::string Von = std::string("VON") + "XYZ"[Achse], Bis = std::string("BIS") + "XYZ"[Achse];
    if (hat(w1, Von.c_str())) {
      // Each axis has a pair of limits, lower then upper: "VONY 2 8" sets entry 2 to 2 and entry 3
      // to 8.
      Ausschnitt[2 * Achse] = z2;
      if (n > 2) Ausschnitt[2 * Achse + 1] = z3;
      Stabauswahl_aktiv = 1;
      return 1;
    }
  }
  for (int Achse = 0; Achse < 3; ++Achse) {
    const std::string Bis = std::string("BIS") + "XYZ"[Achse];
    if (hat(w1, Bis.c_str())) {
      Ausschnitt[2 * Achse + 1] = z2;
      Stabauswahl_aktiv = 1;
      return 1;
    }
  }
  if (hat(w1, "MIN")) {
    if (n >= 3 && !w2.empty()) {
      // The entries are ordered N, M, Q: "MIN M 0.5" sets entry 2.
      if (w2[0] == 'N') Nullgrenze[1] = z3;
      if (w2[0] == 'Q') Nullgrenze[3] = z3;
      if (w2[0] == 'M') Nullgrenze[2] = z3;
    }
    return 1;
  }
  if (hat(w1, "ZOOM")) {
    // The request pass keeps Zoom at the screen factor: the zoom acts on the drawing scale.
    if (!(z2 >= Zoomfaktor_min && z2 <= Zoomfaktor_max)) {
      Statustext_setzen(1, "Fehler: Zoomfaktor nur von 0.1 bis 10");
      return -1;
    }
    if (Pixel_pro_mm <= 0) Pixel_pro_mm = Zoom;
    // The factor multiplies the present scale, so ZOOM 2 typed twice magnifies fourfold. A scale
    // not above 0 was first replaced by Zoom.
    Pixel_pro_mm *= z2;
    return 1;
  }
  // Every line not recognised above ends here; a first letter without a factor changes nothing.
  Faktor_aendern(w1, z2);
  return 1;
}

// Single-word commands; 0 for one with its own end.
int ein_Wort(const std::string &Zeile, const std::string &w1) {
  // Commands are compared in upper case, while w1 keeps its spelling for the formula.
  std::string W = w1;
  Gross_schreiben(W);
  if (hat(W, "ALLE")) {
    Stabfarben = 0;
    Stabauswahl_aktiv = 0;
    Stabauswahl_Modus = 0;
  } else if (hat(W, "KOSY")) {
    // Works as a switch: a sum of 0 means the axes are off and get default lengths, otherwise both
    // lengths become 0.
    if (Achsenlaenge + Pfeillaenge == 0) {
      Achsenlaenge = 1.0;
      Pfeillaenge = 0.25;
    } else {
      Achsenlaenge = Pfeillaenge = 0.0;
    }
  } else if (hat(W, "FARBE") || hat(W, "MARK")) {
    Stabfarben = 0;
  } else if (hat(W, "ZOOM")) {
    Pixel_pro_mm = Zoom;
  } else if (hat(W, "TH-III")) {
    // accepted: the third-order command of the menu has its own rule
  } else if (hat(W, "LZSTAND")) {
    Lastzuege_zaehlen();
    Lastzuege_setzen_und_rechnen(Abstand1, Abstand1 + LastzugVersatz + LastzugWert3);
  } else if (hat(W, "FAHRT")) {
    iLastzugModus = 3;
  } else if (hat(W, "MINWERT")) {
    for (double &g : Nullgrenze) g = 0.000001;
  } else {
    Formel(Zeile, w1);
  }
  return 1;
}

}  // namespace

int Statusbefehl_ausfuehren(const std::string &Eingabe) {
  const std::string Zeile = trimmen(Eingabe);
  if (Zeile.empty()) return 1;
  if (Zeichen(Zeile) > Befehlszeile_Laenge_max) {
    Statustext_setzen(1, "Fehler: Zeile länger als 131 Zeichen");
    return 1;
  }
  // Tested before the split, since "A = 2 + 3" would otherwise fall apart at its blanks and be
  // taken for a command with arguments.
  if (ist_Zuweisung(Zeile)) {
    std::string A = Zeile, Text;
    double Wert = 0.0;
    if (Rechenausdruck_auswerten(A, 0, Text, Wert) != 0) {
      Statustext_setzen(1, "Fehler");
      return 1;
    }
    Modell_aufbauen();
    Ergebnisse_verwerfen();
    char t[64];
    // %G shows six significant digits: 1234567 appears as 1.23457E+06.
    std::snprintf(t, sizeof t, " = %G", Wert);
    Statustext_setzen(1, t);
    return 1;
  }
  std::string Gross = Zeile;
  Tok_Werte z{};
  Tok_Texte w{};
  Tok_Arten a{};
  std::string Puffer = Zeile;
  Zeile_zerlegen(Puffer, " \n", z, w, a);
  // Element 0 holds the number of tokens; the words themselves start at 1.
  const int n = static_cast<int>(z[0]);
  if (n <= 0) {
    if (!Zeilenfehler.empty()) Statustext_setzen(1, "Fehler");
    return 1;
  }
  if (n == 1) return ein_Wort(Zeile, w[1]);
  // The whole line is raised as well, because the selection commands cut their lists from it and
  // not from the words.
  Gross_schreiben(Gross);
  for (int i = 1; i <= n; ++i) Gross_schreiben(w[i]);
  const int r = mit_Argumenten(Gross, n, w, z);
  if (r == 0) return 0;
  if (r > 0) Statustext_setzen(1, "");
  return 1;
}
