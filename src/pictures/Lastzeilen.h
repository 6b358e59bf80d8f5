// Load lines of the load pictures: the lines of each load case as the pictures draw
// them (ranges of the markers and loops unrolled, assignments evaluated), prepared with
// the page, so that drawing evaluates nothing and changes no list, variable or file.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/Zerleger.h"

// One prepared load line: its cleaned text and its tokens with their values.
struct Lastbildzeile {
  std::string Text;
  Tok_Werte w{};
  Tok_Texte t;
  int n = 0;                 // token count
  double L_Anteil = 0;       // value of token 2 with its first "L" read as 1 ("L/200")
  bool L_Anteil_da = false;  // token 2 holds "L/"
  // Each token read as a range: first, last, step; a refused range walks nothing.
  std::array<std::array<int, 3>, 30> Bereich{};
};

// Lines that one load case may expand to, loops and range markers together; beyond it
// the rest of the case is left out.
constexpr std::size_t Lastbild_Zeilen_max = 100000;

// Prepares the lines of every load case from the load list (the perspective lines in
// the influence-line job, lines generated from block LFGP when there is no LAFA block).
// The interpreter's variables, the token buffers and every block list stay as they were.
void Lastbild_vorbereiten();
// The prepared lines of load case c; empty for a case without lines or not prepared.
const std::vector<Lastbildzeile> &Lastbild_Fallzeilen(int c);
// The user function fnz at the z coordinate of node k (height function "LFNZ"); 1 when
// the lines use none or it does not evaluate.
double Lastbild_fnz(int k);
// The load list made of the load groups of block LFGP for drawing (never the user's list).
std::vector<std::string> Lastgruppen_als_Lastliste();

void Lastzeilen_zuruecksetzen();
