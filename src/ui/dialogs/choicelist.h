#pragma once

#include <vector>

class QComboBox;
class QWidget;
struct ListChoice;

// A drop-down list of the choices' items, starting with none chosen.
QComboBox *MakeChoiceList(const char *name, const std::vector<ListChoice> &choices,
                          QWidget *parent);
