// The commands of the auxiliary tools (Extras) and the calculator window of the view.
#pragma once
#include <memory>
#include <vector>

#include "shell/Befehle.h"
#include "shell/cOrvoView.h"

// Extras > "Stahlbau > Bi_drill_St", "Seil", "Gleichungen lösen > Eigenwerte",
// "lineares Glchgs. Syst." and "Gleichungen".
void Werkzeugbefehle_eintragen(std::vector<Befehlseintrag> &Tabelle);
// The calculator as a modeless tool window of the view; its history and angle unit
// live with the object.
std::unique_ptr<Werkzeugfenster> Rechnerfenster_bauen();
// Adds the calculator to the view's window builder (kept for the other kinds).
void Rechner_einrichten();
