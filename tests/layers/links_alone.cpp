// Linked with one program library in whole: building is the test.
int main() {
    return 0;
}
