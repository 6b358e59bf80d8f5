// Processor time spent in the steps of a calculation run (read and build, analysis,
// evaluation, list), for the benchmarks. A measured step pauses the step around it,
// so every second counts once.
#pragma once

enum Laufzeit_Schritt {
  Schritt_Lesen = 0,   // reading the input and building the model with its loads
  Schritt_Analyse,     // numbering, assembly, solution, end forces
  Schritt_Auswertung,  // internal forces at the evaluation points of the members
  Schritt_Liste,       // writing the result list
  Laufzeit_Schritte
};

// Processor seconds of the step since the last reset. Nothing is measured before the
// first reset.
double Laufzeit(int Schritt);
void Laufzeiten_zuruecksetzen();

// Measures the step while it lives.
class Laufzeit_messen {
 public:
  explicit Laufzeit_messen(int Schritt);
  ~Laufzeit_messen();
  Laufzeit_messen(const Laufzeit_messen &) = delete;
  Laufzeit_messen &operator=(const Laufzeit_messen &) = delete;

 private:
  int Schritt_vorher;
};
