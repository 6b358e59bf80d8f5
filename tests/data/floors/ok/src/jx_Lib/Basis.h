// The foundation library.
#pragma once
