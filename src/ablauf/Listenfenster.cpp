// The list window's contents and heading search.
#include "ablauf/Listenfenster.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ablauf/Dateibefehle.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Profiltabellen.h"
#include "pictures/Anforderungen.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

// Supplies the list window with its text and finds headings in it. A list kind is turned into a
// file path, the file is read whole, brought to UTF-8, cut into pieces of limited length and
// trimmed on the right; the message list and the profile tables come from memory instead.
// Listenzeilen and Listenzeilen_erneuern share this path through Dateizeilen and differ in that
// the first clears the pending request Liste_Art after a file kind. Ueberschrift_suchen then works
// on the finished lines, so its indices count pieces, not lines of the file.
void rechts_kuerzen(std::string &s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.pop_back();
}

}  // namespace

std::string Listentitel(int Art) {
  switch (Art) {
    case Liste_Ergebnisse:
      return "Ergebnisliste";
    case Liste_Fehler:
      return "Fehlerliste ** Fehlerliste ** Fehlerliste";
    case Liste_Tipps:
      return "   Hinweise zu diesem Beispiel:";
    case Liste_Statusbefehle:
      return "   Befehle für die Statuszeile:";
    case Liste_Anhang:
      return "   Zusatzliste:";
    case Liste_Eingabe:
      return "   Eingabeliste:";
    default:
      return "";
  }
}

// An empty path is the answer for "nothing to show"; Datei_in_Stuecken refuses it, so callers need
// no check of their own.
std::filesystem::path Listendatei(int Art) {
  switch (Art) {
    case Liste_Ergebnisse:
      if (Seiten_Modus == 2) return Varnok_Ergebnis;
      // A name of three characters or fewer counts as no name.
      return Ergebnisdatei_Name.size() > 3 ? std::filesystem::path(Ergebnisdatei_Name)
                                           : std::filesystem::path();
    case Liste_Tipps:
      // Without an input name there is nothing to derive from, so the path stays empty instead of
      // becoming a bare "_tip.txt" name.
      return Eingabedatei_Name.empty()
                 ? std::filesystem::path()
                 : std::filesystem::path(Abgeleiteter_Name(Eingabedatei_Name, "_tip.txt"));
    case Liste_Statusbefehle: {
      std::filesystem::path o = Hilfe_Ordner;
      return o / "StatusBefehle.txt";
    }
    case Liste_Anhang:
      return Liste_Anhang_Name;
    case Liste_Eingabe:
      return Eingabedatei_Name;
    default:
      return {};
  }
}

bool Datei_in_Stuecken(const std::filesystem::path &Pfad, std::size_t n, std::vector<std::string> &Stuecke) {
  // Cleared before the first check, so a false return never leaves lines of an earlier file.
  Stuecke.clear();
  std::error_code ec;
  if (Pfad.empty() || !std::filesystem::is_regular_file(Pfad, ec)) return false;
  std::ifstream f(Pfad, std::ios::binary);
  if (!f) return false;
  std::string Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The encoding is judged on the whole file and converted before cutting, because n counts
  // characters and a cut must not split one.
  if (!ist_UTF8(Bytes)) Bytes = Windows1252_nach_UTF8(Bytes);
  std::size_t a = 0;
  while (a < Bytes.size()) {
    std::size_t e = Bytes.find('\n', a);
    if (e == std::string::npos) e = Bytes.size();  // the last line without a line end
    std::string Zeile = Bytes.substr(a, e - a);
    // Steps over the "\n". After a last line without one, a ends beyond the size and the loop
    // stops; a file ending in "\n" yields no extra empty line.
    a = e + 1;
    if (!Zeile.empty() && Zeile.back() == '\r') Zeile.pop_back();
    // Runs at least once, so an empty line still gives one empty piece. With n = 129 a line of 300
    // characters gives pieces of 129, 129 and 42. Each turn must take something off Zeile or the
    // loop would not end, so n has to be at least 1.
    do {
      std::string Stueck = UTF8_anfang(Zeile, n);
      // Stueck.size() is in bytes, which is what erase needs; n would be wrong once a character
      // takes several bytes.
      Zeile.erase(0, Stueck.size());
      Stuecke.push_back(std::move(Stueck));
    } while (!Zeile.empty());
  }
  return true;
}

bool Listendatei_lesen(const std::filesystem::path &Pfad, std::vector<std::string> &Zeilen) {
  if (!Datei_in_Stuecken(Pfad, Listenzeile_max, Zeilen)) return false;
  // Trimming follows the cutting, so blanks at a cut are lost as well. A line of blanks becomes
  // empty but stays in the list.
  for (std::string &z : Zeilen) rechts_kuerzen(z);
  return true;
}

std::vector<std::string> Profiltabelle_Zeilen(int Familie) {
  static const char *const Schluessel[] = {"IPE-", "HEA-", "HEB-", "HEM-", "III-", "UUU-"};
  // Also guards the index Familie - 1 into Schluessel, whose order must match the family codes.
  if (Familie < 1 || Familie > 6) return {};
  const std::string Lineal(119, '-');
  const char *Einheiten =
      Familie <= 4
          ? "        mm   mm    mm    mm  mm  cm²     cm^4   cm³   cm   cm^4   cm³   cm    cm³   cm³   cm²  "
            " cm   cm^4   cm^6    mm"
      : Familie == 5 ? "        mm   mm    mm    mm   mm    cm²   cm^4   cm³   cm   cm^4   cm³   cm    cm³   "
                       "cm³   cm²   cm  "
                       " cm^4   cm^6    mm"
                     : "      mm   mm   mm    mm    mm   cm²     cm^4   cm³    cm    cm^4   cm³   cm    cm³  "
                       " cm³    cm²    "
                       "cm   cm^4     cm^6   mm";
  std::string Kopf;
  switch (Familie) {
    case 1:
    case 2:
    case 3:
      Kopf = std::string("  ") +
             (Familie == 1   ? "IPE"
              : Familie == 2 ? "HEA"
                             : "HEB") +
             "    h    b     s     t   r   A       Iy    Wy    iy    Iz    Wz    iz    Sy    Sf    As   izg  "
             "  It  "
             "Iw/1000   h1";
      break;
    case 4:
      Kopf =
          "  HEM    h    b     s     t   r   A       Iy    Wy    iy    Iz    Wz    iz    Sy    Sf    As    "
          "izg   It  "
          "Iw/1000   h1";
      break;
    case 5:
      Kopf =
          "   I     h    b     s     t    r     A     Iy    Wy    iy    Iz    Wz    iz    Sy    Sf    As   "
          "izg    It "
          " Iw/1000   h1";
      break;
    default:
      Kopf =
          " U     h    b    s   t=r1   r2    A       Iy    Wy     iy     Iz    Wz    iz    Sy    Sf     As   "
          " ym    "
          "It     Iw/1000  h1";
  }
  Zeilenliste Reihen;
  Profiltabelle_holen(Schluessel[Familie - 1], Reihen);
  std::vector<std::string> z = {Kopf, Einheiten, Lineal};
  for (std::size_t i = 0; i < Reihen.size(); ++i) {
    std::string r = Reihen[i];
    // Only the last row of families 2 to 4 is changed. Both texts are five characters wide: the
    // new number takes over the leading blank, and the columns to its right stay in place.
    if (i + 1 == Reihen.size() && Familie >= 2 && Familie <= 4) {
      const std::size_t p = r.find(" 999 ");
      if (p != std::string::npos) r.replace(p, 5, "1000 ");
    }
    z.push_back(r);
  }
  // The foot repeats the head in reverse order, so the column names stand outermost at both ends.
  z.insert(z.end(), {Lineal, Einheiten, Kopf, " ", "Hinweis: Mpl,y,k = 2*Sy*fy,k"});
  return z;
}

namespace {

// The lines of a file kind: 1 when its file was read, 0 for the result list without an
// input (empty), -1 for the kinds without a file.
int Dateizeilen(int Art, std::vector<std::string> &z) {
  z.clear();
  switch (Art) {
    case Liste_Ergebnisse:
      // Without a loaded input the result list stays empty even if a file of that name exists.
      // Page mode 2 is exempt because Listendatei then names Varnok_Ergebnis.
      if (Eingabe_geladen == 0 && Seiten_Modus != 2) return 0;
      break;
    case Liste_Tipps:
    case Liste_Statusbefehle:
    case Liste_Anhang:
    case Liste_Eingabe:
      break;
    default:
      return -1;
  }
  // The shared appendix stream may hold lines not yet on disk.
  if (Art == Liste_Anhang && fileListe) std::fflush(fileListe);
  // The return value is not used: an unreadable file gives an empty z and still counts as 1.
  Listendatei_lesen(Listendatei(Art), z);
  return 1;
}

}  // namespace

bool Listenzeilen_erneuern(int Art, std::vector<std::string> &Zeilen) {
  // The result list without an input (0) counts as renewed, so the window gets an empty list.
  // Zeilen is emptied even when the answer is false.
  return Dateizeilen(Art, Zeilen) >= 0;
}

std::vector<std::string> Listenzeilen(int Art) {
  std::vector<std::string> z;
  switch (Art) {
    case Liste_Fehler:
      z.assign(ListeMeldung.begin(), ListeMeldung.end());
      return z;
    case Liste_Profiltabellen:
      return Profiltabelle_Zeilen(1);
    default:
      break;
  }
  if (Dateizeilen(Art, z) == 1) Liste_Art = 0;
  return z;
}

std::string Suchwort(int Code) {
  // The English words are those of the English list's headings (their spellings as printed).
  static const char *const de[] = {"??",
                                   "Knotenkoordinaten",
                                   "Material",
                                   "Grundlast",
                                   "Knotenverformungen",
                                   "Schnittgrößen",
                                   "Weggrößen",
                                   "Stab ",
                                   "Stab ",
                                   "Lager-"};
  static const char *const en[] = {
      "??",          "Nodes and Support", "Material", "Loads", "Node Deformation",
      "ress Result", "Beam Deformation",  "Beam ",    "Beam ", "Support-"};
  // The bounds must follow the length of both tables. Codes 7 and 8 share their word and differ
  // only in the search direction.
  if (Code < 0 || Code > 9) return "";
  return englisch ? en[Code] : de[Code];
}

int Ueberschrift_suchen(const std::vector<std::string> &Zeilen, int oben, int Code) {
  const std::string w = Suchwort(Code);
  const int n = static_cast<int>(Zeilen.size());
  const bool aufwaerts = Code == 8;
  if (w.empty() || n == 0 || (aufwaerts && n < 2)) return -1;
  int i = std::clamp(oben, 0, n - 1);
  // The starting line is tested after all the others, so pressing a button again moves on to the
  // next heading. With five lines and oben = 3 the way down is 4, 0, 1, 2, 3; upwards from 2 it is
  // 1, 4, 3, 2. The bound of 2 * n covers a full round in either direction and ends a search
  // without a hit.
  for (int Schritt = 0; Schritt < 2 * n; ++Schritt) {
    if (aufwaerts) {
      if (--i < 1) i = n - 1;  // line 0 is never visited upwards
    } else {
      i = (i + 1) % n;
    }
    if (Zeilen[i].find(w) != std::string::npos) return i;
  }
  return -1;
}
