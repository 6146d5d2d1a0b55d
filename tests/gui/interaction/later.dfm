object LaterPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Later for $TITLE$'
  ClientHeight = 121
  ClientWidth = 377
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object LaterText: TLabel
    Left = 16
    Top = 16
    Width = 345
    Height = 20
    AutoSize = False
    Caption = 'Shown while $TITLE$ was in the notification area.'
  end
  object LaterNext: TButton
    Left = 286
    Top = 80
    Width = 75
    Height = 25
    Caption = '&Next >'
    Default = True
    Tag = 1
    TabOrder = 0
  end
end
