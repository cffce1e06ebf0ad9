#include <cstdio>

int main()
{
    std::puts("holms: nothing to run yet");
    return 0;
}
