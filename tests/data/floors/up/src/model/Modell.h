// The model.
#pragma once
