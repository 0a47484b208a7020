#include "game/cafe/GameManager.hpp"
