// Headings of the pictures and of the node-deformation list, German or English by `englisch`.
#pragma once
#include <string>

// Text 1 appends the envelope remark to Text; texts 2 .. 6 replace it (load captions,
// node-deformation heading and its two column heads); any other number leaves it.
// Groesse is accepted and not used. Returns 1.
int Bildtext_setzen(int Nummer, int Groesse, std::string &Text);
int Bildtext_setzen_englisch(int Nummer, int Groesse, std::string &Text);
