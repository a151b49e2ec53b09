#pragma once
// Binds the Back actions of the pause, revive, result, records, and coin screens in the
// screen stack's operations to those screens' own Exit handlers (each reached through its
// Instance when Back is pressed, so the binding may be made before the screens exist).
struct ScreenOperations;

void BindGameScreenBacks(ScreenOperations& operations);
