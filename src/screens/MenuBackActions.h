#pragma once
// Binds the screen stack's Back actions and title queries to the title, settings, login and
// item screens. Each action reaches its screen through the screen's Instance when Back is
// pressed, so the binding may be made before the screens are awoken.
struct ScreenOperations;

void BindMenuBackActions(ScreenOperations& operations);
