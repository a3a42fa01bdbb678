#pragma once

#include <QString>

class QQmlApplicationEngine;

// Steps of start-up that must run in this order; main() stays a list of calls.
namespace startup {
// Before the application object: OpenGL for libmpv's render API.
void prepareGraphics();
// After the application object: names, the C numeric locale libmpv needs, the Material style.
void configureApplication();
// Registers MyAudioHandler and AppDatabase (which opens nothing yet) and gives the player its catalogue.
void setupServiceLocator();
// Puts the stored language, else the first supported one the session prefers, else Turkish, into effect.
void applyInterfaceLanguage();
// Loads Main.qml; returns false when the window could not be created.
bool startInterface(QQmlApplicationEngine &engine);
// Runs the database's queued writes to their end and closes it; the last step of the process.
void finishPendingWrites();

}
