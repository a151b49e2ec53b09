#pragma once
// A TCP connection to 127.0.0.1:port with Nagle's algorithm off; -1 when it cannot connect.
int ConnectLoopback(int port);
