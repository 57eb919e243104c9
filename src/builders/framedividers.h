#pragma once

#include <QList>
#include <QString>

// The divisions that the two dividers of one direction (two rows or two
// columns of the frame maker's picture) make: the size of each division in
// percent, in order from the top or the left, without the rest that comes
// after the last. Empty when neither divider is used (both at 0); two
// dividers at the same place count as one.
QList<int> DivisionSizes(int first, int second);

// The sizes as a FRAMESET size list: "30%,40%,*" for divisions of 30 and 40
// followed by the rest.
QString SizeList(const QList<int> &sizes);
