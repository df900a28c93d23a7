echo.
format c:
echo hi >out.txt
%0 %1 %PATH% %after