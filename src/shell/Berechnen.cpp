// Analysis commands and the start of a calculation.
#include "shell/Berechnen.h"

#include "analysis/ui/Optionen.h"
#include "model/Blocklisten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "results/Auswertestand.h"
#include "shell/Befehle.h"
#include "shell/MainFrm.h"

namespace {

// A load case 1..nLaFa with a dynamic kind of load.
bool dynamischer_Lastfall() {
  if (!LaFaDyn) return false;
  for (int i = 1; i <= nLaFa && i <= nFaelleAngelegt; ++i)
    if (LaFaDyn[1][i] != 0) return true;
  return false;
}

}  // namespace

void Befehl_Optionen() { Optionen_Dialog_zeigen(pHauptrahmen); }

void Berechnungsbefehle_eintragen(std::vector<Befehlseintrag> &t) {
  const std::function<void()> fehlt;  // the service of the command is not in the program yet
  auto B = [&t](int id, std::function<void()> Aktion, std::function<bool()> aktiv = {}) {
    t.push_back({id, std::move(Aktion), std::move(aktiv), {}});
  };
  const auto Staebe_kein_Rost = [] { return Stabwerk_vorhanden() && !isROST; };
  B(32816, fehlt, [] { return Liste_vorhanden(Platz_KNOT); });
  B(32835, fehlt, Staebe_kein_Rost);
  B(32877, fehlt, [] { return Stabwerk_vorhanden() && !isROST && !isFAWE; });
  B(32836, fehlt, Staebe_kein_Rost);
  B(32910, fehlt, [] { return Stabwerk_vorhanden() && Liste_vorhanden(Platz_MASS); });
  B(32988, fehlt, [] { return Liste_vorhanden(Platz_SPEK); });
  B(32943, fehlt, [] { return Stabwerk_vorhanden() && Liste_vorhanden(Platz_MASS) && dynamischer_Lastfall(); });
  B(32838, fehlt, [] { return Liste_vorhanden(Platz_STAB) && !isFAWE && !isRAHM; });
  B(32900, fehlt, [] { return Ergebnisse_vorhanden != 0 && job_Berechnung == 6; });
  B(32851, Befehl_Optionen);
}
