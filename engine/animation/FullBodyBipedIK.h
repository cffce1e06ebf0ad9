#pragma once

// The biped solver lives with the other IK solvers.
#include "engine/ik/FullBodyBipedIK.h"
