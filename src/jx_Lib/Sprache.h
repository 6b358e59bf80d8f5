// Language of the result lists, page labels and load-case words.
#pragma once

extern int englisch;  // 1: English result lists and page texts, 0: German
