// vorrel: the game in a window.
int main() { return 0; }
