// Stands for a floor that reaches above itself.
#pragma once

#include "platform/scene/node.h"
