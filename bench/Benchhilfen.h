// Helpers of the benchmarks: the clock of the phase timings, the scratch work folder, and
// the preparation of a first-order run between the model and the assembly.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "analysis/Bandloeser.h"
#include "analysis/Freiheitsgrade.h"
#include "analysis/Rechenstand.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellfelder.h"
#include "model/Stabtabelle.h"

using Uhr = std::chrono::steady_clock;
inline double seit(Uhr::time_point t0) { return std::chrono::duration<double>(Uhr::now() - t0).count(); }

// A folder of this process below the system's temporary folder, made the program's work
// folder (TEMP), so that protocol, load files and band dump of the runs land there. Taken
// before TEMP points at it: the system's temporary folder may be read from TEMP.
inline std::filesystem::path Arbeitsordner_setzen(const std::string &Name) {
  const std::filesystem::path Ordner =
      std::filesystem::temp_directory_path() / (Name + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(Ordner);
  ::setenv("TEMP", Ordner.c_str(), 1);
  return Ordner;
}

// What a first-order run does with the model in hand before the assembly: member values,
// members in place with their releases, numbering, band width, analysis arrays, restraints
// and one solution column per load case.
inline void Erste_Ordnung_vorbereiten() {
  Stabwerte_berechnen();
  for (int m = 1; m <= nStab; ++m) StabAusgefallen[m] = 0, StabNII[m] = 0, GelenkLiKopie[m] = GelenkLi[m];
  Freiheitsgrade_numerieren();
  Bandbreite_berechnen();
  nZeilenBand = nFrGr + nBand;
  Ergebnisfelder_anlegen();
  Fesselliste_aufstellen();
  for (int i = 1; i <= nLaFa; ++i) SpaltenIndex[i] = i;
}
