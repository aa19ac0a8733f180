#pragma once

#include <QStringList>

// Names in the order a person expects: case ignored, numbers by value
// (paper-9.jar before paper-10.jar).
bool NaturalLess(const QString& a, const QString& b);
void SortNaturally(QStringList& names);
