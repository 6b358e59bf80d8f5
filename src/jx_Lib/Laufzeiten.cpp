// Step times of a calculation run: the innermost living measurement takes the time.
#include "jx_Lib/Laufzeiten.h"

#include <time.h>

namespace {

double Sekunden[Laufzeit_Schritte] = {};
int Schritt_jetzt = -1;
double seit = 0;
// The clock of a thread is a system call: only a run that asked for its times pays for it.
bool messen = false;

// Processor time of the calling thread: on a shared machine the time the run itself took.
double Uhr() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The time since the last change goes to the step that ran.
void abrechnen() {
  if (!messen) return;
  const double jetzt = Uhr();
  if (Schritt_jetzt >= 0) Sekunden[Schritt_jetzt] += jetzt - seit;
  seit = jetzt;
}

}  // namespace

double Laufzeit(int Schritt) { return Schritt >= 0 && Schritt < Laufzeit_Schritte ? Sekunden[Schritt] : 0.0; }

void Laufzeiten_zuruecksetzen() {
  for (double &s : Sekunden) s = 0;
  messen = true;
  seit = Uhr();
}

Laufzeit_messen::Laufzeit_messen(int Schritt) : Schritt_vorher(Schritt_jetzt) {
  abrechnen();
  Schritt_jetzt = Schritt >= 0 && Schritt < Laufzeit_Schritte ? Schritt : -1;
}

Laufzeit_messen::~Laufzeit_messen() {
  abrechnen();
  Schritt_jetzt = Schritt_vorher;
}
