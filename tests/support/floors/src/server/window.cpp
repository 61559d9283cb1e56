// Stands for a floor that reaches for SDL.
#include <SDL.h>
