#pragma once
// The backend login's state and kind.
enum class LoginStates { OnLine = 0, OffLine = 1 };
enum class LoginType { None = 0, Guest = 1, GameServices = 2 };
