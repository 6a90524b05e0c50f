#pragma once

class QApplication;

// Makes the application draw controls in their palette colours (the red button, the
// coloured answers) the same way on every desktop, in the game's font. Call once, before
// QuizForm is created.
void setUpApplication(QApplication& application);
