// The job driver behind every calculation command: analysis run, evaluation and result list.
#pragma once

// The analysis run behind every calculation command: job driver, combination columns,
// result list (the display defaults follow in Bildvorgaben_nach_Rechnung). 1 when results
// were computed; 0 when the job was refused or stopped (its messages are shown and listed).
int System_berechnen_und_anzeigen();
