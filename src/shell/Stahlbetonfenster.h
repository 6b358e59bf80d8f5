// The reinforced-concrete section tool as a modeless window of the view.
#pragma once

// Adds the builder of the tool window to the view's services (before the first view is made).
void Stahlbetonfenster_anmelden();
