// The command table of the main frame: per command id the handler and the rules that
// enable and check its menu item and button. The frame evaluates the rules when a menu
// opens, after each command and after each repaint of the view.
#pragma once
#include <functional>
#include <vector>

class CMainFrame;

struct Befehlseintrag {
  int id = 0;
  // The handler; empty while the service the command calls is not in the program
  // yet: the command then stays disabled, its rules still run.
  std::function<void()> Aktion;
  // Enable rule (empty: always enabled). Some rules also refresh shared state.
  std::function<bool()> aktiv;
  // Check-mark rule (empty: the item is never checked).
  std::function<bool()> markiert;
};

// The commands of the file, edit, help, structure-type, input, list, print, tool and
// analysis groups.
const std::vector<Befehlseintrag> &Befehlstabelle();
// The entry of a command id, or null.
const Befehlseintrag *Befehl_suchen(int id);
// Gives the frame every entry of the table and re-evaluates the rules after each
// repaint of its views.
void Befehle_einrichten(CMainFrame &Rahmen);

// The program's guide in the help folder, shown by "? > Eingabehinweise".
inline constexpr const char *Anleitung_Datei = "Anleitung.md";

// has(X): the keyword list of the Block_vorhanden slot is present.
bool Liste_vorhanden(int Platz);
// Members or couplings exist: has(STAB) + has(LINK) != 0.
bool Stabwerk_vorhanden();
// Whether the view has the modeless window of the kind (its part is in the program).
enum class Werkzeugart;
bool Werkzeug_vorhanden(Werkzeugart Art);
