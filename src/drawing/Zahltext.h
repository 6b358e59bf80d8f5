// Number texts of the pictures: code 1, 2, 3 one to three decimals, any other code
// by magnitude (>= 10 one, >= 0.1 two, else three); no leading blanks.
#pragma once
#include <string>

std::string Zahltext(int code, double x);
