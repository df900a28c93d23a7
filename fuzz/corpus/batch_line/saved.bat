@echo off
REM x

date 5.3.1997
cd C:\100%%
C:
del C:\SAVE.BAT >nul
