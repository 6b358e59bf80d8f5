// Stepping of the strain-plane viewer.
#include "design/Dehnungsebenen_Schritte.h"

#include "design/Biegebemessung.h"
#include "design/StbQuerschnitt_Uebernahme.h"

// Designs a bound record for its present forces, remembers them on success as the point to fall
// back to, and lets weiter move N and M in between; oeffnen must bind the record first, since
// without it the other methods change nothing.
void Dehnungsebenen_Schritte::oeffnen(StbQuerschnitt &Satz) {
  Q = &Satz;
  M_gut = N_gut = 0;
  M = Satz.MEd, N = Satz.NEd;
  Bewehrungsart = Satz.Aufgabe - 1;
  if (Bewehrungsart < 0 || Bewehrungsart > 2) Bewehrungsart = 0;
  if (Satz.Form == 4) Bewehrungsart = 2;
}

int Dehnungsebenen_Schritte::bemessen() {
  if (!Q) return Schritt_abgelehnt;
  if (Q->Form == 4) Bewehrungsart = 2;
  Q->Aufgabe = Bewehrungsart + 1;
  Q->As[0] = Q->As[1] = 0;
  // A section the engine refuses fails the same way at every force: one message, no retry.
  StbQuerschnitt Probe = *Q;
  if (!StbQuerschnitt_uebernehmen(Probe)) return Schritt_abgelehnt;
  if (Querschnitt_bemessen(Q) == 1) {
    M_gut = Q->MEd, N_gut = Q->NEd;
    return Schritt_gelungen;
  }
  // Designing once more with the last good forces brings the record back to them; that result is
  // dropped because the step itself has failed. Before a first success both forces are 0.
  letzte_gute_Werte();
  Q->As[0] = Q->As[1] = 0;
  Querschnitt_bemessen(Q);
  return Schritt_gescheitert;
}

void Dehnungsebenen_Schritte::weiter() {
  if (ohne_Fortschritt || !Q) return;
  Q->MEd_Bem += dM * Richtung;
  Q->NEd += dN * Richtung;
  N = Q->NEd;
  Q->MEd = Q->MEd_Bem;
  M = Q->MEd_Bem;
}

void Dehnungsebenen_Schritte::letzte_gute_Werte() {
  if (!Q) return;
  Q->MEd_Bem = Q->MEd = M = M_gut;
  Q->NEd = N = N_gut;
}

void Dehnungsebenen_Schritte::Werte_uebernehmen() {
  if (!Q) return;
  Q->MEd_Bem = Q->MEd = M;
  Q->NEd = N;
}
