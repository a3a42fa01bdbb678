#pragma once

#include <QString>

// Diagnostics are single plain lines on standard output, without levels.
void printDiagnostic(const QString &line);
