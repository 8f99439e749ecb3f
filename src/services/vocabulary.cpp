#include "services/vocabulary.h"
