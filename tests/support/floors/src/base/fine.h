// Stands for a floor that keeps to its own.
#pragma once

#include "base/log.h"
