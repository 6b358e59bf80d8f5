// Upward by declaration: the model declares a function that only the analysis defines,
// so a model file can call it without including an analysis header.
#pragma once

int Lager_zaehlen(int Knoten);
