#pragma once

class QWidget;

// Makes a text box type nothing for Alt with a character key. Alt with a
// letter is an access key; one that names no control of the form would
// otherwise put its letter into the text, as Qt's boxes do. Keys that a
// keyboard uses for characters (AltGr, Ctrl+Alt) still type, and an access
// key that names a control is taken before the box sees it.
void TypeNoAltKeys(QWidget *box);
