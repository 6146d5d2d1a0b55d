object WeightsForm: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Font weights'
  ClientHeight = 120
  ClientWidth = 420
  Color = clWindow
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Regular11: TLabel
    Left = 8
    Top = 8
    Width = 200
    Height = 16
    AutoSize = False
    Caption = 'License Agreement'
  end
  object Bold11: TLabel
    Left = 212
    Top = 8
    Width = 200
    Height = 16
    AutoSize = False
    Caption = 'License Agreement'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Regular16: TLabel
    Left = 8
    Top = 40
    Width = 200
    Height = 24
    AutoSize = False
    Caption = 'License Agreement'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = []
    ParentFont = False
  end
  object Bold16: TLabel
    Left = 212
    Top = 40
    Width = 200
    Height = 24
    AutoSize = False
    Caption = 'License Agreement'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    ParentFont = False
  end
end
