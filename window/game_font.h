#pragma once

#include <QFont>

// The one font of the window and every control in it.
QFont gameFont();
