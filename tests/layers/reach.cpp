// Built with KELMORA_REACH naming a header of some layer; whether it compiles is the test.
#include KELMORA_REACH
