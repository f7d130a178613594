<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- English, the language the program is written in: no translations. Its catalogue stops the
     search for a user who lists English before another language. -->
<TS version="2.1" language="en" sourcelanguage="en">
</TS>
