// The program's command line: option table, reading and usage text.
#include "shell/Befehlszeile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "jx_Lib/Arbeitsordner.h"

namespace {

// Options that Qt reads itself (with one dash or two), and whether a value follows.
struct Fensteroption {
  const char *Name;
  bool mit_Wert;
};
// Names stand without dashes because Fensteroption_von strips them before comparing.
constexpr Fensteroption Fensteroptionen[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"widgetcount", false},
};

// The window-system option an argument names ("-style", "--style", "-style=fusion"), or null.
const Fensteroption *Fensteroption_von(const std::string &a, bool &Wert_angehaengt) {
  // rfind with position 0 tests only the start of the text. The caller passes only arguments that
  // begin with "-" and have more characters after it. Traced: "--style=fusion" loses two
  // characters, "=" is found at 5, and the name compared is "style" with Wert_angehaengt true.
  std::string n = a.substr(a.rfind("--", 0) == 0 ? 2 : 1);
  const std::size_t gleich = n.find('=');
  Wert_angehaengt = gleich != std::string::npos;
  if (Wert_angehaengt) n.resize(gleich);
  for (const Fensteroption &o : Fensteroptionen)
    if (n == o.Name) return &o;
  return nullptr;
}

// Two names of one file: the same path once made absolute and plain, or one file on disk.
bool dieselbe_Datei(const std::string &a, const std::string &b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path pa = fs::absolute(a, ec).lexically_normal(), pb = fs::absolute(b, ec).lexically_normal();
  if (!ec && pa == pb) return true;
  // Compares the files on disk, so links that the path text cannot reveal are found too. When the
  // output does not exist yet, the result is false and the two count as different files.
  return fs::equivalent(a, b, ec) && !ec;
}

// The pages must not take the place of the input or of its list.
std::string Seiten_Ziel_pruefen(const std::string &Eingabe, const std::string &Seiten) {
  if (dieselbe_Datei(Seiten, Eingabe))
    return "--seiten " + Seiten + " ist die Eingabedatei; die Seiten würden sie ersetzen";
  if (dieselbe_Datei(Seiten, Abgeleiteter_Name(Eingabe, "_erg.txt")))
    return "--seiten " + Seiten + " ist die Ergebnisliste; die Seiten würden sie ersetzen";
  // An empty text means no objection; the caller stores it directly as Fehler.
  return {};
}

}  // namespace

const std::vector<Programmoption> &Programmoptionen() {
  // Built once and never changed, so pointers to its rows stay valid; Befehlszeile_lesen compares
  // them to find repeats. The --help row must stay last, because "-h" is mapped to back().
  static const std::vector<Programmoption> t = {
      {"--rechnen", "DATEI", false,
       "rechnet DATEI ohne Fenster und schreibt die Ergebnisliste DATEI_erg.txt daneben",
       [](Aufruf &a, const std::string &w) {
         a.rechnen = true;
         a.Datei = w;
       }},
      {"--englisch", nullptr, true, "schreibt die Ergebnisliste in Englisch",
       [](Aufruf &a, const std::string &) { a.Englisch = 1; }},
      {"--seiten", "AUSGABE.pdf", true, "zeichnet die Ergebnisseiten in die PDF-Datei AUSGABE.pdf",
       [](Aufruf &a, const std::string &w) { a.Seiten = w; }},
      {"--help", nullptr, false, "zeigt diesen Text", [](Aufruf &a, const std::string &) { a.Hilfe = true; }},
  };
  return t;
}

// Works in two stages: the loop sorts the arguments into options, Qt options and files, then the
// checks below judge the combination, which is independent of the order given. Only the first
// error is reported.
Aufruf Befehlszeile_lesen(const std::vector<std::string> &Argumente) {
  Aufruf a;
  std::vector<std::string> Dateien;
  std::vector<const Programmoption *> gesetzt;
  bool nur_Dateien = false;  // after "--"
  for (std::size_t i = 0; i < Argumente.size() && a.Fehler.empty(); ++i) {
    const std::string &x = Argumente[i];
    // An empty argument and a single "-" count as files, as does everything after "--".
    if (nur_Dateien || x.empty() || x[0] != '-' || x == "-") {
      Dateien.push_back(x);
      continue;
    }
    if (x == "--") {
      nur_Dateien = true;
      continue;
    }
    const Programmoption *o = nullptr;
    // Only the whole argument matches, so "--seiten=a.pdf" is not found here and ends as an
    // unknown option.
    for (const Programmoption &p : Programmoptionen())
      if (x == p.Name) o = &p;
    if (x == "-h") o = &Programmoptionen().back();
    if (o) {
      // A second value would silently win over the first.
      if (o->Wert && std::find(gesetzt.begin(), gesetzt.end(), o) != gesetzt.end()) {
        a.Fehler = std::string(o->Name) + " ist zweimal angegeben";
        break;
      }
      std::string Wert;
      if (o->Wert) {
        // A following "--..." counts as a missing value: "--rechnen --englisch" reports that DATEI
        // is needed. A value with a single dash is accepted.
        if (i + 1 >= Argumente.size() || Argumente[i + 1].rfind("--", 0) == 0) {
          a.Fehler = std::string(o->Name) + " braucht " + o->Wert;
          break;
        }
        // Moves past the value, so that the loop does not read it again as a file.
        Wert = Argumente[++i];
      }
      o->setzen(a, Wert);
      gesetzt.push_back(o);
      continue;
    }
    bool angehaengt = false;
    if (const Fensteroption *f = Fensteroption_von(x, angehaengt)) {
      // Kept exactly as typed. "-style fusion" gives two entries, "-style=fusion" only one.
      a.Fenstersystem.push_back(x);
      if (f->mit_Wert && !angehaengt) {
        if (i + 1 >= Argumente.size()) {
          a.Fehler = x + " braucht einen Wert";
          break;
        }
        a.Fenstersystem.push_back(Argumente[++i]);
      }
      continue;
    }
    a.Fehler = "unbekannte Option " + x;
  }
  // With --help the combination checks are skipped, but an error met while reading is still
  // reported.
  if (!a.Fehler.empty() || a.Hilfe) return a;
  if (a.rechnen) {
    // The input came as the value of --rechnen, so even one free file is too many.
    if (!Dateien.empty())
      a.Fehler = "überzähliges Argument " + Dateien.front();
    else if (!a.Fenstersystem.empty())
      a.Fehler = a.Fenstersystem.front() + " gilt nur im Fenster";
    else if (!a.Seiten.empty())
      a.Fehler = Seiten_Ziel_pruefen(a.Datei, a.Seiten);
    return a;
  }
  // Reached only without --rechnen; "--englisch" alone is refused here.
  for (const Programmoption *o : gesetzt)
    if (o->nur_rechnen) {
      a.Fehler = std::string(o->Name) + " gilt nur mit --rechnen";
      return a;
    }
  // The second file is named, since the first would be the input.
  if (Dateien.size() > 1)
    a.Fehler = "überzähliges Argument " + Dateien[1];
  else if (!Dateien.empty())
    a.Datei = Dateien.front();
  return a;
}

std::string Aufruf_Text() {
  std::string t =
      "Aufruf: tramino [DATEI]\n"
      "        tramino --rechnen DATEI [--englisch] [--seiten AUSGABE.pdf]\n"
      "        tramino --help\n\n"
      "  DATEI";
  t += std::string(20 - std::strlen("DATEI"), ' ') + "öffnet die Eingabedatei im Fenster\n";
  for (const Programmoption &o : Programmoptionen()) {
    std::string Kopf = o.Name;
    if (o.Wert) Kopf += std::string(" ") + o.Wert;
    // Texts start in a common column: "--rechnen DATEI" has 15 characters and gets 5 spaces.
    // "--seiten AUSGABE.pdf" has 20 and gets one; the test also keeps the unsigned subtraction
    // from wrapping around for longer heads.
    t += "  " + Kopf + std::string(Kopf.size() < 20 ? 20 - Kopf.size() : 1, ' ') + o.Text;
    t += o.nur_rechnen ? " (mit --rechnen)\n" : "\n";
  }
  t += "\nOptionen von Qt wie -platform NAME oder -style NAME gelten für das Fenster.\n"
       "--rechnen endet mit 0, wenn die Ergebnisliste geschrieben ist, mit 1, wenn die Eingabe\n"
       "nicht gerechnet wurde, mit 2, wenn die Analyse des Jobs fehlt (die Eingabe steht in der\n"
       "Liste), ein dynamischer Lastfall nicht gerechnet wurde oder die Befehlszeile nicht stimmt,\n"
       "mit 3, wenn die Seiten fehlen, mit 4, wenn eine Datei nicht vollständig geschrieben\n"
       "wurde (zum Beispiel auf einer vollen Platte), und mit 5, wenn die Ergebnisse geschrieben\n"
       "sind, ihre Genauigkeit aber unter den gedruckten Stellen liegt (die Fehlerliste und\n"
       "stderr nennen den Lastfall und den erreichten Fehler).\n";
  return t;
}
